# `cpack -G DEB` in the build folder: a Debian package of the installed tree under /usr.
set(CPACK_PACKAGE_NAME kuronemu)
set(CPACK_PACKAGE_VERSION ${KURONEMU_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kuronemu developers")
set(CPACK_PACKAGE_CONTACT "The Kuronemu developers <kuronemu@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "action game: clear a moonlit graveyard of yokai with a spirit fire")
set(CPACK_PACKAGE_DESCRIPTION
  "The yokai detective Kuronemu walks a graveyard at night, sends out a spirit fire that bounces off
the walls and bursts it into a cross-shaped blast to clear each stage of the yokai rising from its
graves. 25 main stages, a stage editor for 75 stages of your own and a hall of fame; all texts of the
game are Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kuronemu.github.io/)

# Libraries the program links come from dpkg-shlibdeps with their versions; what it loads or uses at run
# time is named here: the window system plug-ins, the fonts the windows ask for, and SDL2 for gamepads.
set(runtime_depends
  qt6-qpa-plugins libsdl2-2.0-0
  fonts-aoyagi-kouzan-t fonts-ipafont-gothic fonts-ipafont-mincho)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  list(APPEND runtime_depends libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6multimedia6 libstdc++6 libc6)
endif()
list(JOIN runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
