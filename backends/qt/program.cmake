# The Qt backend and the program on it.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)

add_subdirectory(backends/qt)

orlenta_add_program(backends/qt/qt_main.cpp)
target_link_libraries(orlenta PRIVATE orlenta_qt PkgConfig::XCB PkgConfig::WAYLAND_CLIENT)
include(cmake/install.cmake)
include(cmake/package.cmake)

if(ORLENTA_BUILD_TESTS)
  add_subdirectory(tests/gui)
endif()
