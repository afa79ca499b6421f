# Run by CPack on its staging tree, after the install step and before the package is built:
# compresses the manual pages and the Debian changelog as Debian wants them (gzip -9, no name or
# time stamp inside). Each kind must be there: a package without it is not one to ship.
file(GLOB_RECURSE pages "${CPACK_TEMPORARY_DIRECTORY}/*.[1-9]")
list(FILTER pages INCLUDE REGEX "/man/man[1-9]/[^/]+$")
file(GLOB_RECURSE changelogs "${CPACK_TEMPORARY_DIRECTORY}/*/changelog.Debian")
foreach(kind pages changelogs)
  if(NOT ${kind})
    message(FATAL_ERROR "no ${kind} in the staging tree ${CPACK_TEMPORARY_DIRECTORY}")
  endif()
endforeach()
foreach(document IN LISTS pages changelogs)
  execute_process(COMMAND gzip -9nf "${document}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${document}")
  endif()
endforeach()
