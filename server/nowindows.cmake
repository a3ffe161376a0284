# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPROGRAM=path -P nowindows.cmake: fails when the program loads, directly or through another
# library, Qt Widgets, an X library or SDL.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "(libQt6Widgets|libX11|libxcb|libSDL2)[^ ]*" windowed "${libraries}")
if(windowed)
  message(FATAL_ERROR "kuronemu-server loads window libraries: ${windowed}")
endif()
message(STATUS "kuronemu-server loads no window library")
