# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DVERSION=<project version> -DCHANGELOG=<debian/changelog> -P package_version.cmake
# The Debian changelog's newest entry names the version the build is made from (its upstream part).
file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^kuronemu \\(([0-9.]+)(-[^)]*)?\\) ")
  message(FATAL_ERROR "the first line of ${CHANGELOG} names no version: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog says ${CMAKE_MATCH_1}, the build says ${VERSION}")
endif()
