# The Windows package (cpack -G ZIP in a windows build): kw62.exe, the launcher
# kw62.bat the host starts it through, kw62-cli.exe, the guide for the people
# who use them, the licence and the notices of the third-party code inside the
# executables, in one folder named after the version. The launcher goes in as
# its bytes stand: the host reads it as CP932 with CR LF. The guide goes out
# with a byte-order mark and CR LF so that every Windows editor shows its
# Japanese as it is.
install(TARGETS kw62 kw62-cli RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/app/launcher/kw62.bat DESTINATION .)
set(KW62_GUIDE ${CMAKE_BINARY_DIR}/docs/kw62-guide-ja.txt)
configure_file(${PROJECT_SOURCE_DIR}/docs/guide-ja.txt ${KW62_GUIDE} @ONLY NEWLINE_STYLE CRLF)
install(FILES ${KW62_GUIDE} ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

# The notices follow what the linker put into each executable: its link map
# names every archive it took code from (scripts/notices reads them).
set(KW62_NOTICES ${CMAKE_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
set(maps)
foreach(exe kw62 kw62-cli)
  get_target_property(dir ${exe} BINARY_DIR)
  target_link_options(${exe} PRIVATE -Wl,-Map=${dir}/${exe}.exe.map)
  list(APPEND maps ${exe}.exe=${dir}/${exe}.exe.map)
endforeach()
add_custom_command(
  OUTPUT ${KW62_NOTICES}
  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/notices ${KW62_NOTICES} ${CMAKE_BINARY_DIR}
          ${KW62_CLI11_ROOT}/CLI/CLI.hpp ${maps}
  DEPENDS kw62 kw62-cli ${PROJECT_SOURCE_DIR}/scripts/notices
  COMMENT "Writing the third-party notices of kw62.exe and kw62-cli.exe"
  VERBATIM)
add_custom_target(kw62-notices ALL DEPENDS ${KW62_NOTICES})
install(FILES ${KW62_NOTICES} DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME kw62)
set(CPACK_PACKAGE_VENDOR kw62)
set(CPACK_PACKAGE_FILE_NAME kw62-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# The ZIP is written again with fixed times, owners and order (cmake/Kw62Zip.cmake);
# any other generator is refused before it starts (cmake/Kw62ZipOnly.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/Kw62ZipOnly.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/Kw62Zip.cmake)
set(CPACK_KW62_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)
