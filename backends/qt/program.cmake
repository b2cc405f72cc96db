# The Qt backend and the program on it.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)

add_subdirectory(backends/qt)

orlenta_add_program(backends/qt/qt_main.cpp)
target_link_libraries(orlenta PRIVATE orlenta_qt)
include(cmake/install.cmake)
include(cmake/package.cmake)

if(ORLENTA_BUILD_TESTS)
  add_subdirectory(tests/gui)
endif()
