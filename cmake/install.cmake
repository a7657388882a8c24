# What `cmake --install` puts where (and so the Debian packages of debian/):
#   bin/                      lumeira, lumeira-cli, lumeira-import
#   lib/lumeira/              the browser module liblumeira_web_engine.so
#   share/lumeira/            language files, pages, stylesheet, mirrors.txt, flags/,
#                             the imported editions and the dictionary
#   share/applications/, share/icons/hicolor/, share/metainfo/, share/man/man1/,
#   share/doc/lumeira/copyright
# The programs find share/lumeira and lib/lumeira from their own folder, so any
# prefix works. Nothing the reader writes goes there: see base/program_paths.h.

set(LUMEIRA_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

# `cmake --install` takes what the build made (scripts/build.sh)
# without first walking the whole build again.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS lumeira-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET lumeira-import)
  install(TARGETS lumeira-import RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET lumeira)
  install(TARGETS lumeira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS lumeira_web_engine LIBRARY DESTINATION ${LUMEIRA_INSTALL_MODULEDIR})
endif()

# The read-only data, laid out as in the build's program directory.
foreach(folder lang pages web import)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/${folder}/ DESTINATION ${LUMEIRA_INSTALL_DATADIR})
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/flags DESTINATION ${LUMEIRA_INSTALL_DATADIR})
# The editions, the dictionary, the Strong's numbers and lexicons and the
# commentaries (Comentarios/) the build imported from Debian's SWORD modules
# (all in the public domain). Edition 1 is never installed: Debian has no
# Portuguese Bible, and the reader imports their own (lumeira-import).
if(LUMEIRA_HAVE_IMPORTED_DATA)
  foreach(file ${LUMEIRA_IMPORTED_FILES})
    get_filename_component(folder ${file} DIRECTORY)
    install(FILES ${LUMEIRA_APPDIR}/${file} DESTINATION ${LUMEIRA_INSTALL_DATADIR}/${folder})
  endforeach()
endif()

# The desktop: menu entry, icon, AppStream description, manual pages.
install(FILES ${LUMEIRA_PACKAGING_DIR}/lumeira.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LUMEIRA_PACKAGING_DIR}/io.github.lumeira.Lumeira.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/lumeira.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/lumeira-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME lumeira.png)
endforeach()

# Manual pages, compressed as Debian keeps them (-n: the same bytes every build).
set(lumeira_man_pages)
foreach(page lumeira lumeira-cli lumeira-import)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9nc ${LUMEIRA_PACKAGING_DIR}/man/${page}.1 > ${compressed}
    DEPENDS ${LUMEIRA_PACKAGING_DIR}/man/${page}.1
    COMMENT "Compressing the manual page ${page}(1)")
  list(APPEND lumeira_man_pages ${compressed})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${lumeira_man_pages})
install(FILES ${lumeira_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence and the sources of the public-domain texts, in Debian's format.
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
