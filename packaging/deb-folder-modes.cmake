# Run by cpack between staging the install and making the .deb
# (CPACK_PRE_BUILD_SCRIPTS). The install creates folders with the modes it is
# told, but the umask still takes bits away from them (0700 under umask 077);
# here every staged folder becomes 0755, whatever the packer's umask.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS staged)
  if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(CHMOD "${path}" DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
