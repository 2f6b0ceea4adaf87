# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DALLOWED="a;b" -P engine_state_includes.cmake
# Fails when a source outside engine/ and fuzz/ includes engine/engine_state.h, the engine's
# inner record, unless it is one of ALLOWED (paths from SOURCE_DIR: the engine's own tests and benchmark).
# Everything else reaches the engine through engine::Calculator.
cmake_minimum_required(VERSION 3.20)

file(GLOB entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(files)
foreach(entry IN LISTS entries)
  # Build folders and hidden ones hold no sources of ours.
  if(entry MATCHES "^(\\.|build)" OR entry STREQUAL "engine" OR entry STREQUAL "fuzz")
    continue()
  endif()
  if(IS_DIRECTORY "${SOURCE_DIR}/${entry}")
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${entry}/*.h" "${SOURCE_DIR}/${entry}/*.cpp")
    list(APPEND files ${found})
  elseif(entry MATCHES "\\.(h|cpp)$")
    list(APPEND files "${entry}")
  endif()
endforeach()

file(RELATIVE_PATH binary "${SOURCE_DIR}" "${BINARY_DIR}")
set(offenders)
foreach(file IN LISTS files)
  if(file IN_LIST ALLOWED OR (NOT binary MATCHES "^\\.\\." AND file MATCHES "^${binary}/"))
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]engine/engine_state\\.h[>\"]")
  if(lines)
    list(APPEND offenders "${file}")
  endif()
endforeach()

if(offenders)
  list(JOIN offenders "\n  " shown)
  message(FATAL_ERROR "engine/engine_state.h is the engine's own; use engine/calculator.h in:\n  ${shown}")
endif()
list(LENGTH files count)
message(STATUS "${count} sources checked; none outside the engine includes engine/engine_state.h")
