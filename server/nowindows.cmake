# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPROGRAM=path -P nowindows.cmake: fails when the program loads Qt Widgets or SDL (directly or
# through another library), or itself needs an X library. Debian's Qt Gui needs libX11 and libxcb of its
# own, so X libraries reached only through it are named, not refused: the play core's pictures are Qt
# Gui's images.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE loaded RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "(libQt6Widgets|libSDL2)[^ ]*" windowed "${loaded}")
if(windowed)
  list(REMOVE_DUPLICATES windowed)
  message(FATAL_ERROR "kuronemu-server loads window libraries: ${windowed}")
endif()
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE needed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf -d ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "\\[(libX11|libxcb|libQt6Widgets|libSDL2)[^]]*\\]" own "${needed}")
if(own)
  message(FATAL_ERROR "kuronemu-server itself needs: ${own}")
endif()
string(REGEX MATCHALL "(libX11|libxcb)[^ ]*" x "${loaded}")
list(REMOVE_DUPLICATES x)
message(STATUS "kuronemu-server loads no Widgets or SDL and needs no X library itself; through Qt Gui: ${x}")
