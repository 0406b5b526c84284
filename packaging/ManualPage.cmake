# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# Fills in the manual page from the game's own facts, as the build writes them
# into the geometry file: the time between calls and the languages.
#   cmake -DFACTS=geometry.json -DSOURCE=bingo.6.in -DOUTPUT=bingo.6
#         -DPROJECT_VERSION=... -DBINGO_RELEASE_DATE=... -P ManualPage.cmake
file(READ ${FACTS} facts)

# "3 seconds", "2.5 seconds"
string(JSON interval GET "${facts}" callInterval)
math(EXPR seconds "${interval} / 1000")
math(EXPR thousandths "${interval} % 1000 + 1000")
string(SUBSTRING ${thousandths} 1 3 fraction)
string(REGEX REPLACE "0+$" "" fraction "${fraction}")
if(fraction)
  set(seconds "${seconds}.${fraction}")
endif()
if(seconds STREQUAL "1")
  set(BINGO_CALL_INTERVAL "1 second")
else()
  set(BINGO_CALL_INTERVAL "${seconds} seconds")
endif()

# "English, German, ... and Portuguese (Brazil)"
string(JSON english GET "${facts}" texts en name)
set(names ${english})
string(JSON count LENGTH "${facts}" languages)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON language GET "${facts}" languages ${i})
  string(JSON name GET "${facts}" texts ${language} name)
  list(APPEND names "${name}")
endforeach()
list(POP_BACK names final)
list(JOIN names ", " BINGO_LANGUAGE_NAMES)
if(BINGO_LANGUAGE_NAMES)
  string(APPEND BINGO_LANGUAGE_NAMES " and ")
endif()
string(APPEND BINGO_LANGUAGE_NAMES "${final}")

configure_file(${SOURCE} ${OUTPUT} @ONLY)
