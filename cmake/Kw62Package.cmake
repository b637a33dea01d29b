# The Windows package (cpack -G ZIP in a windows build): kw62.exe, kw62-cli.exe
# and the guide for the people who use them, in one folder named after the
# version. The guide goes out with a byte-order mark and CR LF so that every
# Windows editor shows its Japanese as it is.
install(TARGETS kw62 kw62-cli RUNTIME DESTINATION .)
set(KW62_GUIDE ${CMAKE_BINARY_DIR}/docs/kw62-guide-ja.txt)
configure_file(${PROJECT_SOURCE_DIR}/docs/guide-ja.txt ${KW62_GUIDE} @ONLY NEWLINE_STYLE CRLF)
install(FILES ${KW62_GUIDE} DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME kw62)
set(CPACK_PACKAGE_VENDOR kw62)
set(CPACK_PACKAGE_FILE_NAME kw62-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
