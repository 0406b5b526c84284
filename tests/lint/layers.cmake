# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# Each layer includes only what lies below it: game/ nothing of Qt's and none
# of the other folders; platform/'s folders each only those below it, from
# the ground up controls, desktop, accessibility, then seams and startup
# (neither of which the others reach), and none of them windows/. So no
# arrow runs back up and no two folders need each other. An include is
# resolved as the build resolves it: the including file's own folder first,
# then the project's folders, then Qt's headers.
#   cmake -DSOURCE=DIR -DQT_HEADERS=DIR -P layers.cmake

cmake_minimum_required(VERSION 3.25)

set(platform platform/controls platform/desktop platform/accessibility platform/seams
    platform/startup)
set(folders game ${platform} windows resources translations)
set(forbidden_game ${platform} windows resources translations qt)
set(forbidden_platform/controls platform/desktop platform/accessibility platform/seams
    platform/startup windows)
set(forbidden_platform/desktop platform/accessibility platform/seams platform/startup windows)
set(forbidden_platform/accessibility platform/seams platform/startup windows)
set(forbidden_platform/seams platform/startup windows)
set(forbidden_platform/startup platform/seams windows)

# Where NAME, included from FOLDER, comes from: a folder's name, "qt", or
# nothing for the standard library and the system.
function(resolve folder name out)
  foreach(candidate ${folder} ${folders})
    # A header the build generates from a template is the template's.
    if(EXISTS ${SOURCE}/${candidate}/${name} OR EXISTS ${SOURCE}/${candidate}/${name}.in)
      set(${out} ${candidate} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  file(GLOB in_qt ${QT_HEADERS}/${name} ${QT_HEADERS}/*/${name})
  if(in_qt OR name MATCHES "^Qt[A-Za-z]*/")
    set(${out} qt PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

if(NOT IS_DIRECTORY "${QT_HEADERS}")
  message(FATAL_ERROR "no Qt headers at '${QT_HEADERS}'")
endif()
set(faults 0)
# Every file of platform/ stands in the folder of its concern.
file(GLOB loose ${SOURCE}/platform/*.h ${SOURCE}/platform/*.cpp ${SOURCE}/platform/*.in)
foreach(source ${loose})
  file(RELATIVE_PATH shown ${SOURCE} ${source})
  message("FAIL: ${shown} stands in no folder of platform/: put it in the one of its concern")
  math(EXPR faults "${faults} + 1")
endforeach()
foreach(layer game ${platform})
  file(GLOB_RECURSE sources ${SOURCE}/${layer}/*.h ${SOURCE}/${layer}/*.cpp ${SOURCE}/${layer}/*.in)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(name ${CMAKE_MATCH_1})
      resolve(${layer} ${name} from)
      if(from AND from IN_LIST forbidden_${layer})
        file(RELATIVE_PATH shown ${SOURCE} ${source})
        message("FAIL: ${shown} includes ${name}, from ${from}/: ${layer}/ must not reach it")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the layers")
endif()
