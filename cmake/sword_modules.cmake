# Reads src/importing/sword_modules.txt, the one list of the SWORD
# modules the build imports, into LUMEIRA_SWORD_FILES, LUMEIRA_SWORD_MODULES and
# LUMEIRA_SWORD_PACKAGES (same order), and writes the same rows as C++ for
# lumeira-import into ${CMAKE_BINARY_DIR}/generated/sword_modules.inc.
set(LUMEIRA_SWORD_TABLE ${CMAKE_SOURCE_DIR}/src/importing/sword_modules.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LUMEIRA_SWORD_TABLE})
file(STRINGS ${LUMEIRA_SWORD_TABLE} lumeira_sword_lines REGEX "^[^#]")
set(LUMEIRA_SWORD_FILES)
set(LUMEIRA_SWORD_MODULES)
set(LUMEIRA_SWORD_PACKAGES)
set(lumeira_sword_rows "")
foreach(line ${lumeira_sword_lines})
  string(REGEX MATCHALL "[^ \t]+" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 3)
    message(FATAL_ERROR "${LUMEIRA_SWORD_TABLE}: a row needs a file, a module and a package: ${line}")
  endif()
  list(GET fields 0 file)
  list(GET fields 1 module)
  list(GET fields 2 package)
  list(APPEND LUMEIRA_SWORD_FILES ${file})
  list(APPEND LUMEIRA_SWORD_MODULES ${module})
  list(APPEND LUMEIRA_SWORD_PACKAGES ${package})
  string(APPEND lumeira_sword_rows "    {\"${file}\", \"${module}\", \"${package}\"},\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/sword_modules.inc
     CONTENT "// Made by CMake from src/importing/sword_modules.txt.\n${lumeira_sword_rows}")
