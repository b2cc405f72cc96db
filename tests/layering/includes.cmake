# Every project include of every target against the libraries that target
# links (check_includes.py). Included last, once every target is declared: the
# targets and their links go into a file at configure time, as the build
# declares them.

function(orlenta_json_array out)
  set(items "")
  foreach(item IN LISTS ARGN)
    string(REPLACE "\\" "\\\\" item "${item}")
    string(REPLACE "\"" "\\\"" item "${item}")
    list(APPEND items "\"${item}\"")
  endforeach()
  list(JOIN items "," joined)
  set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()

function(orlenta_targets_below directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    orlenta_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(orlenta_property_or_none target property out)
  get_target_property(value ${target} ${property})
  if(NOT value)
    set(value "")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

orlenta_targets_below(${CMAKE_SOURCE_DIR} orlenta_all_targets)
set(orlenta_targets_json "{}")
foreach(target IN LISTS orlenta_all_targets)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "UTILITY")
    continue()
  endif()
  get_target_property(folder ${target} SOURCE_DIR)
  orlenta_property_or_none(${target} SOURCES sources)
  orlenta_property_or_none(${target} INTERFACE_LINK_LIBRARIES interface)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    orlenta_property_or_none(${target} LINK_LIBRARIES links)
  endif()
  orlenta_json_array(sources_json ${sources})
  orlenta_json_array(links_json ${links})
  orlenta_json_array(interface_json ${interface})
  string(JSON orlenta_targets_json SET "${orlenta_targets_json}" ${target}
    "{\"folder\": \"${folder}\", \"sources\": ${sources_json}, \"links\": ${links_json}, \"interface\": ${interface_json}}")
endforeach()
set(orlenta_targets_file ${CMAKE_BINARY_DIR}/layering/targets.json)
file(WRITE ${orlenta_targets_file} "${orlenta_targets_json}\n")

find_program(ORLENTA_PYTHON NAMES python3 REQUIRED)
add_test(NAME layering_includes_follow_the_links
  COMMAND ${ORLENTA_PYTHON} -B ${CMAKE_CURRENT_LIST_DIR}/check_includes.py ${orlenta_targets_file}
          ${CMAKE_SOURCE_DIR})
# The check itself, on a tree of two libraries where the lower includes the upper.
add_test(NAME layering_includes_check_finds_a_wrong_include
  COMMAND ${ORLENTA_PYTHON} -B ${CMAKE_CURRENT_LIST_DIR}/check_includes.py
          ${CMAKE_CURRENT_LIST_DIR}/fixture/targets.json ${CMAKE_CURRENT_LIST_DIR}/fixture)
set_tests_properties(layering_includes_follow_the_links layering_includes_check_finds_a_wrong_include
  PROPERTIES LABELS layering TIMEOUT 60)
# Only that include, named with both libraries: the upper's own include of the
# lower is allowed.
set_tests_properties(layering_includes_check_finds_a_wrong_include PROPERTIES
  PASS_REGULAR_EXPRESSION "lower/lower.cpp .lower. includes upper/upper.h .upper., which lower does not link"
  FAIL_REGULAR_EXPRESSION "upper/upper.cpp")
