# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DVERSION=<project version> -DCHANGELOG=<debian/changelog> -DNEWS=<NEWS.md> -P package_version.cmake
# The Debian changelog's newest entry and the newest section of NEWS.md name the version the build is made
# from (the changelog its upstream part).
file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^kuronemu \\(([0-9.]+)(-[^)]*)?\\) ")
  message(FATAL_ERROR "the first line of ${CHANGELOG} names no version: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog says ${CMAKE_MATCH_1}, the build says ${VERSION}")
endif()
file(STRINGS ${NEWS} headings REGEX "^## ")
list(GET headings 0 newest)
if(NOT newest MATCHES "^## ([0-9.]+) \\([0-9-]+\\)$")
  message(FATAL_ERROR "the newest section of ${NEWS} names no version and date: ${newest}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "NEWS.md's newest section is ${CMAKE_MATCH_1}, the build says ${VERSION}")
endif()
