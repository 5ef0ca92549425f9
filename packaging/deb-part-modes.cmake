# Run by cpack once the .deb is made (CPACK_POST_BUILD_SCRIPTS).
# CPack writes the three parts of a .deb (debian-binary, control.tar.gz,
# data.tar.gz) as files, then gives each part in the ar archive the mode of
# its file, which follows the packer's umask: 0664 under umask 002. Here every
# part becomes 0644, as dpkg-deb writes it, in place: the mode field of each
# 60-byte member header (name 16, time 12, owner 6, group 6, mode 8, size 10,
# then "`\n").
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${deb}" end)
  set(at 8)  # past "!<arch>\n"
  while(at LESS end)
    file(READ "${deb}" header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 40 8 mode)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    if(NOT header MATCHES "`\n$" OR NOT mode MATCHES "^100[0-7][0-7][0-7] *$" OR NOT size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${at}")
    endif()
    math(EXPR mode_at "${at} + 40")
    execute_process(
      COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none" sh "${deb}" ${mode_at}
      COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR at "${at} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
