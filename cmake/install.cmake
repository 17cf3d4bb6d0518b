# The program looks for its data in ../share/games/draskel, so an installation can be moved as a
# whole. It is where Debian puts a game's data, and keeps it out of the saves in ~/.local/share.

install(TARGETS draskel DESTINATION bin)
install(DIRECTORY ${data}/ DESTINATION share/games/draskel)
install(FILES packaging/draskel.desktop DESTINATION share/applications)
install(FILES packaging/draskel.svg DESTINATION share/icons/hicolor/scalable/apps)

# The lettering is baked from League Spartan, and the music from the MuseScore General sound font.
install(DIRECTORY packaging/licences DESTINATION share/doc/draskel)

# CMake lists what it installed in the build folder, in install_manifest_COMPONENT.txt. Naming the
# list after the prefix gives each install one of its own, so that an install with sudo leaves no
# file of root's in the way of a later one for the user alone. Any rule after this one would be
# skipped, so it comes last.
install(CODE [[
  string(MAKE_C_IDENTIFIER "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" CMAKE_INSTALL_COMPONENT)
  string(REGEX REPLACE "^_" "" CMAKE_INSTALL_COMPONENT "${CMAKE_INSTALL_COMPONENT}")
]])
