# Adds to a target, for each stem, the file of the system being built:
# STEM_posix.cpp or STEM_win32.cpp, from the folder of the calling list file.
# A stem may have a file for one system only; a stem with neither is a mistake.
function(orlenta_add_system_sources target)
  foreach(stem IN LISTS ARGN)
    set(ours ${CMAKE_CURRENT_SOURCE_DIR}/${stem}_${ORLENTA_SYSTEM}.cpp)
    if(EXISTS ${ours})
      target_sources(${target} PRIVATE ${ours})
    elseif(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${stem}_posix.cpp AND
           NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${stem}_win32.cpp)
      message(FATAL_ERROR "${target}: no ${stem}_posix.cpp or ${stem}_win32.cpp")
    endif()
  endforeach()
endfunction()
