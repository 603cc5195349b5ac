# What `cmake --install` puts where (GNUInstallDirs layout), and the parts
# of the suite the install set's wizard offers: every program joins one of
# the components below with one line,
#
#   lumiscroll_install_program(TARGET tickerpad COMPONENT editors
#     NAME Tickerpad COMMENT "Editor of shots" LINK TickerpadLink)
#
# which installs the program into bin/ and, for a window program (NAME
# given), its menu entry and icon; LINK names the registry value through
# which the other programs start it. Anything installed without a
# component goes with the base install, which also holds the libraries,
# the install data and UnInstall with Eraser.
include(GNUInstallDirs)

# The wizard's components 1 to 6, in order (tools/make_installset).
set(LUMISCROLL_INSTALL_COMPONENTS editors bitmaps scheduling direct simulator samples)

set(LUMISCROLL_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/lumiscroll)

# The targets the install rules need built; `ninja installset` waits for
# them (tools/make_installset).
function(lumiscroll_installed target)
  set_property(GLOBAL APPEND PROPERTY LUMISCROLL_INSTALLED_TARGETS ${target})
endfunction()

function(lumiscroll_install_program)
  cmake_parse_arguments(P "" "TARGET;COMPONENT;NAME;COMMENT;LINK" "" ${ARGN})
  lumiscroll_installed(${P_TARGET})
  if(NOT P_COMPONENT IN_LIST LUMISCROLL_INSTALL_COMPONENTS)
    message(FATAL_ERROR "lumiscroll_install_program(${P_TARGET}): COMPONENT must be one of ${LUMISCROLL_INSTALL_COMPONENTS}")
  endif()
  install(TARGETS ${P_TARGET} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${P_COMPONENT})
  if(NOT P_NAME)
    return()
  endif()
  get_target_property(PROGRAM ${P_TARGET} OUTPUT_NAME)
  if(NOT PROGRAM)
    set(PROGRAM ${P_TARGET})
  endif()
  set(ENTRY lumiscroll-${PROGRAM})
  set(NAME ${P_NAME})
  set(COMMENT ${P_COMMENT})
  set(LINK ${P_LINK})
  string(SUBSTRING ${P_NAME} 0 1 LETTER)
  list(FIND LUMISCROLL_INSTALL_COMPONENTS ${P_COMPONENT} index)
  list(GET LUMISCROLL_ICON_COLOURS ${index} COLOUR)
  set(desktop ${CMAKE_BINARY_DIR}/share/applications/${ENTRY}.desktop)
  set(icon ${CMAKE_BINARY_DIR}/share/icons/hicolor/scalable/apps/${ENTRY}.svg)
  configure_file(${PROJECT_SOURCE_DIR}/data/desktop/program.desktop.in ${desktop} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/data/desktop/program.svg.in ${icon} @ONLY)
  install(FILES ${desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ${P_COMPONENT})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT ${P_COMPONENT})
endfunction()

# One colour per component for the programs' icons.
set(LUMISCROLL_ICON_COLOURS "#d03020" "#2060c0" "#209050" "#c08010" "#8030a0" "#606060")

# A shared library of the suite, beside the programs in lib/.
function(lumiscroll_install_library target)
  lumiscroll_installed(${target})
  install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT base)
endfunction()

# UnInstall and Eraser sit in the top of the install folder, beside the
# uninstall log Setup writes there. A package manager removes what it
# installed itself, so plain `cmake --install` leaves them out; the install
# set asks for them by their component.
function(lumiscroll_install_uninstaller target)
  lumiscroll_installed(${target})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "")  # no library of the suite
  install(TARGETS ${target} RUNTIME DESTINATION . COMPONENT uninstall EXCLUDE_FROM_ALL)
endfunction()
