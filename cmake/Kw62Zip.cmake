# The package's ZIP written again so that one commit always gives the same
# bytes. cpack lays the files out and runs this as a post-build script (for
# the ZIP generator alone: Kw62ZipOnly.cmake refuses the others), but takes
# the order of the entries from the folder listing and adds owner and time
# fields of its own. Here every entry gets the commit's time, in UTC, and
# nothing more, and the entries come in sorted order.

# Removes cpack's ZIP and the one an earlier run left in package/ under the
# same name.
function(kw62_remove_archives)
  foreach(archive IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name ${archive} NAME)
    file(REMOVE ${archive} ${CPACK_PACKAGE_DIRECTORY}/${name})
  endforeach()
endfunction()

# cpack copies its ZIP into package/ even when this script fails, so the ZIPs
# go first: a failure anywhere below leaves nothing there that could pass for
# the package (cpack then fails on the missing file as well).
kw62_remove_archives()

# Stops cpack with the message of its arguments, taking a ZIP half written
# with it.
function(kw62_refuse)
  kw62_remove_archives()
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

# kw62_run(WHAT COMMAND...): runs COMMAND in the package's stage, refusing
# with WHAT and the command's own message when it fails.
function(kw62_run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${stage} RESULT_VARIABLE status
                  ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    kw62_refuse("${what} failed (${status}): ${error}")
  endif()
endfunction()

# SOURCE_DATE_EPOCH, when set, is the time; otherwise the last commit's date.
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  find_program(KW62_GIT git)
  if(KW62_GIT)
    execute_process(COMMAND ${KW62_GIT} -C ${CPACK_KW62_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  kw62_refuse("The package's entry times come from the last commit: build from a git "
              "checkout, or set SOURCE_DATE_EPOCH to a time in seconds.")
endif()

find_program(KW62_ZIP zip)
find_program(KW62_TOUCH touch)
if(NOT KW62_ZIP OR NOT KW62_TOUCH)
  kw62_refuse("zip and touch are needed to write the package (scripts/setup installs zip)")
endif()

# CPACK_TEMPORARY_DIRECTORY is the package's top-level folder; its entries are
# stored under that folder's name.
get_filename_component(stage ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE ${stage} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT entries)
foreach(entry IN LISTS entries)
  kw62_run("Setting the time of ${entry}" ${KW62_TOUCH} -d @${epoch} ${entry})
endforeach()

foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  # -X: no uid, gid or extra times; -D: no folder entries; TZ: the DOS times
  # of the entries are local times. ZIPOPT would add the caller's options.
  kw62_run("Writing ${zip}" ${CMAKE_COMMAND} -E env --unset=ZIPOPT --unset=ZIP TZ=UTC0
           ${KW62_ZIP} -q -X -D ${zip} ${entries})
endforeach()
