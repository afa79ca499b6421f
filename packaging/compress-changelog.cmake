# Run by CPack on its staging tree: the Debian changelog is kept gzipped (gzip -9, no name or time
# stamp inside), as Debian wants it.
file(GLOB_RECURSE changelogs "${CPACK_TEMPORARY_DIRECTORY}/*/changelog.Debian")
if(NOT changelogs)
  message(FATAL_ERROR "no changelog.Debian in the staging tree ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(changelog IN LISTS changelogs)
  execute_process(COMMAND gzip -9nf "${changelog}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${changelog}")
  endif()
endforeach()
