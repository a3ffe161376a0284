# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers: the Qt and standard headers nearly every file includes are parsed once per build
# instead of once per file. Two donors, because libraries are compiled position-independent and programs
# as position-independent executables, and a precompiled header only serves one of the two.
# kuronemu_precompile_all() gives every library, test and benchmark of the tree the matching donor's header.

set(kuronemu_pch_headers
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <functional> <map> <memory> <optional>
  <string> <vector>
  <QApplication> <QByteArray> <QCloseEvent> <QColor> <QDir> <QFile> <QFileInfo> <QImage> <QKeyEvent>
  <QLabel> <QMouseEvent> <QPainter> <QPushButton> <QString> <QStringList> <QTimer> <QWidget>)
# The same without the window headers, for the libraries kept off Widgets (floors.cmake), so that their
# code can use no window class it does not include (and cannot include).
set(kuronemu_pch_core_headers
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <functional> <map> <memory> <optional>
  <string> <vector>
  <QByteArray> <QColor> <QDir> <QFile> <QFileInfo> <QImage> <QKeyEvent> <QMouseEvent> <QPainter> <QString>
  <QStringList> <QTimer>)

# A test's own code is assertions and set-up, and a benchmark's is a harness: the game's code they call
# keeps the build's optimisation. Lightly optimised with line tables only, the tests build in about half
# the time. The programs' donor is built the same way, since a precompiled header serves only compilations
# with its own optimisation. A program whose own code does the heavy work (the stage measures) sets the
# target property KURONEMU_OWN_CODE_OPTIMISED and is compiled as the build says, without the header.
set(kuronemu_test_code_options $<$<NOT:$<CONFIG:Debug>>:-O1 -g1>)

if(KURONEMU_PCH)
  # Clang stamps its precompiled headers with the build time, which the compiler cache cannot reuse.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(kuronemu_pch_flags -Xclang -fno-pch-timestamp)
  endif()
  set(pch_source ${CMAKE_BINARY_DIR}/pch/pch.cpp)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
  file(CONFIGURE OUTPUT ${pch_source} CONTENT "int main() { return 0; }\n")
  add_library(kuronemu_pch_lib STATIC ${pch_source})
  add_library(kuronemu_pch_core STATIC ${pch_source})
  target_link_libraries(kuronemu_pch_core PRIVATE Qt6::Core)
  target_include_directories(kuronemu_pch_core PRIVATE $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_options(kuronemu_pch_core PRIVATE ${kuronemu_pch_flags})
  set_target_properties(kuronemu_pch_core PROPERTIES EXCLUDE_FROM_ALL ON)
  target_precompile_headers(kuronemu_pch_core PRIVATE ${kuronemu_pch_core_headers})
  add_executable(kuronemu_pch_exe ${pch_source})
  # A header is only used by a compilation that defines every macro the donor defined, so the donors
  # link Qt Core alone (every target does) and borrow the other modules' include folders.
  foreach(donor kuronemu_pch_lib kuronemu_pch_exe)
    target_link_libraries(${donor} PRIVATE Qt6::Core)
    target_include_directories(${donor} PRIVATE $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
      $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(${donor} PRIVATE ${kuronemu_pch_flags})
    set_target_properties(${donor} PROPERTIES EXCLUDE_FROM_ALL ON)
  endforeach()
  target_precompile_headers(kuronemu_pch_lib PRIVATE ${kuronemu_pch_headers})
  # Most programs are tests (none without BUILD_TESTING, and then no GoogleTest either).
  if(BUILD_TESTING)
    target_include_directories(kuronemu_pch_exe PRIVATE $<TARGET_PROPERTY:GTest::gtest,INTERFACE_INCLUDE_DIRECTORIES>)
    # gtest's package config defines GTEST_HAS_PTHREAD as a compile option of its users.
    target_compile_options(kuronemu_pch_exe PRIVATE $<TARGET_PROPERTY:GTest::gtest,INTERFACE_COMPILE_OPTIONS>
      ${kuronemu_test_code_options})
    target_precompile_headers(kuronemu_pch_exe PRIVATE ${kuronemu_pch_headers} <gtest/gtest.h>)
  endif()
  # Should a compilation still not match, GCC falls back to the plain headers and says so; that costs
  # time, not correctness, so it stays a warning under KURONEMU_WERROR.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-error=invalid-pch)
  endif()
endif()

function(kuronemu_precompile_dir dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(t MATCHES "^kuronemu_pch_")
      continue()
    elseif(type STREQUAL "STATIC_LIBRARY")
      get_property(widget_free GLOBAL PROPERTY kuronemu_widget_free_targets)
      if(t IN_LIST widget_free)
        set(donor kuronemu_pch_core)
      else()
        set(donor kuronemu_pch_lib)
      endif()
    elseif(type STREQUAL "EXECUTABLE")
      # Only the tests and benchmarks: the game and the build tools must not see the test headers.
      get_target_property(links ${t} LINK_LIBRARIES)
      if(NOT links OR NOT ("testsupport" IN_LIST links OR "GTest::gtest" IN_LIST links))
        continue()
      endif()
      get_target_property(own_code_optimised ${t} KURONEMU_OWN_CODE_OPTIMISED)
      if(own_code_optimised)
        continue()
      endif()
      set(donor kuronemu_pch_exe)
    else()
      continue()
    endif()
    # A file with options of its own (another optimisation level) cannot use the shared header.
    get_target_property(sources ${t} SOURCES)
    get_target_property(source_dir ${t} SOURCE_DIR)
    foreach(src ${sources})
      if(NOT IS_ABSOLUTE ${src})
        set(src ${source_dir}/${src})
      endif()
      get_source_file_property(own ${src} TARGET_DIRECTORY ${t} COMPILE_OPTIONS)
      if(own)
        set_source_files_properties(${src} TARGET_DIRECTORY ${t} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
    target_precompile_headers(${t} REUSE_FROM ${donor})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    kuronemu_precompile_dir(${sub})
  endforeach()
endfunction()

function(kuronemu_precompile_all)
  if(KURONEMU_PCH)
    kuronemu_precompile_dir(${CMAKE_SOURCE_DIR})
  endif()
endfunction()
