# Read by cpack before each generator starts: the package is a ZIP and nothing
# else. The rewrite that makes its bytes the same on every build of a commit
# (cmake/Kw62Zip.cmake) knows only the ZIP format; another generator's archive
# would carry the build's owners and times, and the ZIP is also what Windows
# opens without a further program. So another generator stops here, before it
# writes anything.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
  message(FATAL_ERROR "kw62 is packaged as a ZIP only, the one archive made the same on every "
                      "build: run cpack -G ZIP, not -G ${CPACK_GENERATOR}.")
endif()
