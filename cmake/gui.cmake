# The window, its Qt backend and the program.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)

# The toolkit-neutral framework layer and the window on top of it.
add_library(orlenta_window STATIC
  platform/dialog.cpp
  platform/common_dialogs.cpp
  platform/message_box.cpp
  platform/ui_services.cpp
  platform/win_app.cpp
  window/folder_command.cpp
  window/generate_command.cpp
  window/link_labels.cpp
  window/page_builder_dlg.cpp
  window/style_commands.cpp
)
if(WIN32)
  target_sources(orlenta_window PRIVATE app/default_output_folder_win32.cpp)
else()
  target_sources(orlenta_window PRIVATE app/default_output_folder_posix.cpp)
endif()
target_link_libraries(orlenta_window PUBLIC orlenta_core orlenta_resources PRIVATE orlenta_warnings)

# The pictures as Qt images, for the window and for the installed icon theme.
add_library(orlenta_qt_pictures STATIC platform/qt/pictures_qt.cpp)
target_link_libraries(orlenta_qt_pictures PUBLIC orlenta_resources Qt6::Gui PRIVATE orlenta_warnings)

# The Qt backend: real widgets and dialogs behind the platform headers.
add_library(orlenta_qt STATIC
  platform/qt/control_factory.cpp
  platform/qt/dialog_window.cpp
  platform/qt/font_substitutes.cpp
  platform/qt/owner_draw_control.cpp
  platform/qt/qt_dc.cpp
  platform/qt/qt_dialog_host.cpp
  platform/qt/qt_message_box.cpp
  platform/qt/qt_pickers.cpp
  platform/qt/qt_shell_folders.cpp
  platform/qt/qt_text.cpp
  platform/qt/tab_control.cpp
  platform/qt/termination_watcher.cpp
  platform/qt/up_down_control.cpp
)
set_target_properties(orlenta_qt PROPERTIES AUTOMOC ON)
target_link_libraries(orlenta_qt PUBLIC orlenta_window orlenta_qt_pictures Qt6::Widgets
  PRIVATE orlenta_warnings)
# The framework layer calls into whichever backend is linked: this one.
target_link_libraries(orlenta_window PUBLIC orlenta_qt)

# The application object is linked in as an object, so that it is always there.
add_executable(orlenta app/page_builder_app.cpp platform/qt/qt_main.cpp)
target_link_libraries(orlenta PRIVATE orlenta_qt PkgConfig::XCB PkgConfig::WAYLAND_CLIENT
                      orlenta_warnings)
set_target_properties(orlenta PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The help page lives beside the program in the build.
configure_file(res/orlenta.html ${CMAKE_BINARY_DIR}/orlenta.html COPYONLY)
include(cmake/install.cmake)
include(cmake/package.cmake)

if(ORLENTA_BUILD_TESTS)
  add_subdirectory(tests/gui)
endif()
