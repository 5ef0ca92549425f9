# Runs PROGRAM (called NAME) with each command line below under X11 without a
# display, where whatever asks for a window aborts: --help prints the usage
# and ends with 0, without starting a benchmark; a wrong command line prints
# the usage and ends with 2.
#   cmake -DPROGRAM=... -DNAME=... -P usage.cmake
set(cases
  "--help|0|stdout"
  "-h|0|stdout"
  "--frob|2|stderr"
  "help|2|stderr"
  "--first-paint --first-paint|2|stderr")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 arguments)
  list(GET case 1 expected)
  list(GET case 2 stream)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
            ${PROGRAM} ${arguments}
    RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 20)
  if(NOT status STREQUAL expected OR NOT "${${stream}}" MATCHES "usage: ${NAME} \\[OPTION\\]")
    string(APPEND failures "\n${NAME} ${arguments}: status ${status}; wanted ${expected} "
                           "and the usage on ${stream}\n--- stdout:\n${stdout}--- stderr:\n${stderr}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
