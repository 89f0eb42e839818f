# What every target shares: the include root and one precompiled header.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(precompiled PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(precompiled PUBLIC fmt::fmt Threads::Threads)
target_precompile_headers(precompiled PRIVATE ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)

add_custom_target(check_includes ALL COMMAND ${CMAKE_SOURCE_DIR}/cmake/check_includes ${CMAKE_SOURCE_DIR}/src)

# One static library for a top folder of src/.
function(fareloop_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC precompiled ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Gives a target a library's headers and link flags but not its compile flags, which the shared precompiled header
# was not built with.
function(fareloop_link_privately name)
  foreach(library IN LISTS ARGN)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(${name} PRIVATE $<LINK_ONLY:${library}>)
  endforeach()
endfunction()

function(fareloop_program name pattern)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${pattern})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE app)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(${name} check_includes)
  endif()
endfunction()
