# The program looks for its data in ../share/draskel, so an installation can be moved as a whole.

install(TARGETS draskel DESTINATION bin)
install(DIRECTORY ${data}/ DESTINATION share/draskel)
install(FILES packaging/draskel.desktop DESTINATION share/applications)
install(FILES packaging/draskel.svg DESTINATION share/icons/hicolor/scalable/apps)

# The lettering is baked from League Spartan, and the music from the MuseScore General sound font.
install(DIRECTORY packaging/licences DESTINATION share/doc/draskel)
