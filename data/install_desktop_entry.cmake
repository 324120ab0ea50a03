# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install`: writes the launcher entry with the full path of the installed
# program. CMAKE_INSTALL_PREFIX is the prefix of this install; DESTDIR, when set, stages it.
foreach(dir BINDIR DATADIR)
  if(IS_ABSOLUTE "${PLOTWISE_${dir}}")
    set(${dir} "${PLOTWISE_${dir}}")
  else()
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${PLOTWISE_${dir}}")
  endif()
endforeach()

# Exec is quoted so that blanks in the path are kept; a path with a character that the quoting
# would have to escape falls back to the bare name, found through PATH.
set(PLOTWISE_EXEC "${BINDIR}/plotwise")
string(REGEX MATCH "[\"`$%\\]" awkward "${PLOTWISE_EXEC}")
if(awkward)
  set(PLOTWISE_EXEC plotwise)
else()
  set(PLOTWISE_EXEC "\"${PLOTWISE_EXEC}\"")
endif()

set(entry "$ENV{DESTDIR}${DATADIR}/applications/${PLOTWISE_ENTRY_NAME}")
message(STATUS "Installing: ${entry}")
configure_file("${PLOTWISE_ENTRY_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
