# Run by `cmake --install`: writes the desktop entry with Exec naming the installed command.
file(READ "${TALVORO_DESKTOP_SOURCE}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=\"${CMAKE_INSTALL_PREFIX}/${TALVORO_DESKTOP_EXEC}\""
       entry "${entry}")
file(WRITE "${TALVORO_DESKTOP_STAGING}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${TALVORO_DESKTOP_STAGING}")
