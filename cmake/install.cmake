# What installing lays out, by the freedesktop conventions: the program, its
# help pages, menu entry, icons, metainfo, manual pages (English, and Japanese
# under ja), licence and changelog.
include(GNUInstallDirs)
set(packaging_dir ${CMAKE_SOURCE_DIR}/packaging)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)

# The icon theme: the window icon's own pictures, written at build time, in
# the sizes they are drawn in, and the same icon as vectors for every other.
add_executable(orlenta_export_icons tools/export_icons.cpp)
target_link_libraries(orlenta_export_icons PRIVATE orlenta_picture_files orlenta_resources
                      orlenta_warnings)
set(icon_theme ${packaging_out}/icons/hicolor)
add_custom_command(OUTPUT ${icon_theme}.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${icon_theme}
  COMMAND orlenta_export_icons ${icon_theme} orlenta
  COMMAND ${CMAKE_COMMAND} -E touch ${icon_theme}.stamp
  DEPENDS orlenta_export_icons VERBATIM)

configure_file(${packaging_dir}/metainfo.xml.in
               ${packaging_out}/${ORLENTA_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging_dir}/orlenta.1.in ${packaging_out}/configured/orlenta.1 @ONLY)
configure_file(${packaging_dir}/orlenta.ja.1.in ${packaging_out}/configured/orlenta.ja.1 @ONLY)
configure_file(${packaging_dir}/changelog.in ${packaging_out}/configured/changelog @ONLY)

# Compressed as Debian wants them: best, with no name or time in the header.
set(gzipped_files "")
foreach(name IN ITEMS orlenta.1 orlenta.ja.1 changelog)
  add_custom_command(OUTPUT ${packaging_out}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${packaging_out}/configured/${name} ${packaging_out}/${name}
    COMMAND gzip -9nf ${packaging_out}/${name}
    DEPENDS ${packaging_out}/configured/${name} VERBATIM)
  list(APPEND gzipped_files ${packaging_out}/${name}.gz)
endforeach()
add_custom_target(orlenta_desktop_files ALL DEPENDS ${icon_theme}.stamp ${gzipped_files})

install(TARGETS orlenta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES res/orlenta.html res/orlenta.en.html DESTINATION ${CMAKE_INSTALL_DATADIR}/orlenta)
install(FILES ${packaging_dir}/orlenta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${icon_theme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES res/orlenta.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging_out}/${ORLENTA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_out}/orlenta.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_out}/orlenta.ja.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1
        RENAME orlenta.1.gz)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
