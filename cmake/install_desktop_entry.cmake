# Writes the menu entry at install time, naming the installed binary by its full path, and
# installs it. Called from the install script with VAULT_DESKTOP_TEMPLATE,
# VAULT_DESKTOP_WORK, VAULT_BINDIR and VAULT_DATADIR set.
if(IS_ABSOLUTE "${VAULT_BINDIR}")
  set(VAULT_EXEC "${VAULT_BINDIR}/quarrows-dusk")
else()
  set(VAULT_EXEC "${CMAKE_INSTALL_PREFIX}/${VAULT_BINDIR}/quarrows-dusk")
endif()
if(VAULT_EXEC MATCHES "[\"`$\\\\]")
  message(FATAL_ERROR "The menu entry cannot name a program whose path holds \" ` $ or \\: ${VAULT_EXEC}")
endif()
set(VAULT_TRY_EXEC "${VAULT_EXEC}")
if(VAULT_EXEC MATCHES "[ \t'<>~|&;*?#()]")
  set(VAULT_EXEC "\"${VAULT_EXEC}\"")
endif()
configure_file("${VAULT_DESKTOP_TEMPLATE}" "${VAULT_DESKTOP_WORK}/quarrows-dusk.desktop" @ONLY)
if(IS_ABSOLUTE "${VAULT_DATADIR}")
  set(applications "${VAULT_DATADIR}/applications")
else()
  set(applications "${CMAKE_INSTALL_PREFIX}/${VAULT_DATADIR}/applications")
endif()
file(INSTALL DESTINATION "${applications}" TYPE FILE
  FILES "${VAULT_DESKTOP_WORK}/quarrows-dusk.desktop")
