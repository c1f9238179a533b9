# A folder with a CMakeLists.txt is one target. It owns every source beneath it that no nested target owns, and
# declares what it may include:
#
#   orvane_library(NAME [OPTIMIZED] [USES target...] [LINKS lib::name...])
#   orvane_program(NAME ...)    the same, for an executable
#   orvane_tests(NAME ...)      the same, for a GoogleTest executable
#
# USES is transitive, and scripts/check-layers holds the includes to it. LINKS stay private to the target.
# OPTIMIZED is for hot code that tests lean on: it is optimised in every build.

set(ORVANE_COMMON_HEADERS
    <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem>
    <functional> <limits> <map> <memory> <mutex> <numbers> <numeric> <optional> <ranges> <set> <span> <stdexcept>
    <string> <string_view> <tuple> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp>)

# A precompiled header only serves sources with its own optimisation level, hence one per flavour.
function(_orvane_precompile flavour options)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(pch_${flavour} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/empty.cpp)
  target_compile_options(pch_${flavour} PRIVATE ${options})
  target_precompile_headers(pch_${flavour} PRIVATE ${ORVANE_COMMON_HEADERS} ${ARGN})
endfunction()
_orvane_precompile(plain "")
_orvane_precompile(optimized -O2)
_orvane_precompile(tests "" <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(pch_tests PRIVATE GTest::gmock_main)

function(orvane_add_folders)
  foreach(top ${ARGN})
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${top}/CMakeLists.txt)
    foreach(list ${lists})
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

function(_orvane_set_up name flavour)
  cmake_parse_arguments(ARG "OPTIMIZED" "" "USES;LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB_RECURSE nested CMakeLists.txt)
  list(REMOVE_ITEM nested ${CMAKE_CURRENT_LIST_FILE})
  foreach(list ${nested})
    cmake_path(GET list PARENT_PATH folder)
    file(GLOB_RECURSE theirs ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${theirs})
  endforeach()
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()

  target_sources(${name} PRIVATE ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
  if(ARG_OPTIMIZED)
    set(flavour optimized)
    target_compile_options(${name} PRIVATE -O2)
  endif()
  target_precompile_headers(${name} REUSE_FROM pch_${flavour})

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  list(JOIN ARG_USES " " uses)
  set_property(GLOBAL APPEND_STRING PROPERTY ORVANE_LAYERS "${name} ${folder} ${uses}\n")
endfunction()

function(orvane_library name)
  add_library(${name} STATIC)
  _orvane_set_up(${name} plain ${ARGN})
endfunction()

function(orvane_program name)
  add_executable(${name})
  _orvane_set_up(${name} plain ${ARGN})
endfunction()

function(orvane_tests name)
  add_executable(${name})
  _orvane_set_up(${name} tests ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gmock_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)
endfunction()

# One line per target: name, folder, what it uses.
function(orvane_write_layers)
  get_property(layers GLOBAL PROPERTY ORVANE_LAYERS)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers.txt CONTENT "${layers}")
endfunction()
