# What a Windows user downloads: the installer, made with NSIS, and a zip for
# those who keep portable programs. Both hold the program, its help pages in
# Japanese and English, and the licence.
find_program(ORLENTA_MAKENSIS makensis REQUIRED)
set(windows_installer ${CMAKE_BINARY_DIR}/orlenta-${PROJECT_VERSION}-setup.exe)
set(windows_zip ${CMAKE_BINARY_DIR}/orlenta-${PROJECT_VERSION}-windows-x64.zip)
set(installer_script ${PROJECT_SOURCE_DIR}/packaging/windows/orlenta.nsi)
set(help_page ${CMAKE_BINARY_DIR}/orlenta.html)
set(english_help_page ${CMAKE_BINARY_DIR}/orlenta.en.html)

add_custom_command(OUTPUT ${windows_installer}
  COMMAND ${ORLENTA_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} "-DCOPYRIGHT=${ORLENTA_COPYRIGHT}"
          -DPROGRAM=$<TARGET_FILE:orlenta> -DHELP_PAGE=${help_page}
          -DENGLISH_HELP_PAGE=${english_help_page}
          -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DICON=${windows_resources}/icon_128.ico
          -DOUTFILE=${windows_installer} ${installer_script}
  DEPENDS orlenta ${installer_script} ${help_page} ${english_help_page} ${PROJECT_SOURCE_DIR}/LICENSE
          ${windows_resources}/icon_128.ico
  VERBATIM)

# The zip's entries carry no folder, so the files are gathered first.
set(zip_folder ${CMAKE_BINARY_DIR}/zip)
add_custom_command(OUTPUT ${windows_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:orlenta> ${help_page} ${english_help_page}
          ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${zip_folder}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E rm -f ${windows_zip}
  COMMAND ${CMAKE_COMMAND} -E chdir ${zip_folder}
          ${CMAKE_COMMAND} -E tar cf ${windows_zip} --format=zip orlenta.exe orlenta.html orlenta.en.html
          LICENSE.txt
  DEPENDS orlenta ${help_page} ${english_help_page} ${PROJECT_SOURCE_DIR}/LICENSE
  VERBATIM)

add_custom_target(windows_packages DEPENDS ${windows_installer} ${windows_zip})
