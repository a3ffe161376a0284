# SPDX-License-Identifier: GPL-3.0-or-later
# Unity builds compile a target's files in batches, one compilation per batch. Every test target is built
# so, and -DCMAKE_UNITY_BUILD=ON (the sanitizer build of ./run-tests) batches the libraries too. A file
# whose file-local names clash with a neighbour's in its batch is compiled on its own instead; the list
# names each such file by its folder. A target whose files share many helper names is compiled file by file.
set(kuronemu_unity_alone
  frontend:settingswindow.cpp frontend:sequelnotice.cpp frontend:stagedialog.cpp
  replay:player.cpp
  tests/art:readability_test.cpp tests/editor:overview_test.cpp tests/editor:packs_test.cpp
  tests/settings:playersettings_test.cpp)
set(kuronemu_unity_off stages_test)

function(kuronemu_unity_exclusions)
  foreach(entry ${kuronemu_unity_alone})
    string(REPLACE ":" ";" parts ${entry})
    list(GET parts 0 dir)
    list(GET parts 1 file)
    if(dir MATCHES "^tests/" AND NOT BUILD_TESTING)
      continue() # not part of this build
    endif()
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/${file})
      set_source_files_properties(${CMAKE_SOURCE_DIR}/${dir}/${file} DIRECTORY ${CMAKE_SOURCE_DIR}/${dir}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  foreach(target ${kuronemu_unity_off})
    if(TARGET ${target})
      set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    endif()
  endforeach()
endfunction()
