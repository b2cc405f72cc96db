# The program: the application with exactly one backend, whose entry point
# installs it. The whole application library goes in: nothing names the
# application object, which registers itself. The help page lives beside it.
function(orlenta_add_program entry_point)
  add_executable(orlenta ${ARGN} ${entry_point})
  target_link_libraries(orlenta PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,orlenta_app>"
                        orlenta_warnings)
  set_target_properties(orlenta PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  foreach(help_page IN ITEMS orlenta.html orlenta.en.html)
    configure_file(${PROJECT_SOURCE_DIR}/res/${help_page} ${CMAKE_BINARY_DIR}/${help_page} COPYONLY)
  endforeach()
endfunction()
