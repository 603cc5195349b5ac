# Precompiled headers: the Qt, standard and test headers are half or more of
# every compile, so each kind of target shares one precompiled header,
#
#   core      QtCore and the standard library
#   gui       core + QtWidgets          (targets that see QtWidgets)
#   core_test core + GoogleTest         (tests and test helpers)
#   gui_test  gui + GoogleTest
#
# each built once by a small target of its own and reused by the others
# (REUSE_FROM), so that it is compiled with the flags every tree gives all
# of its targets. A target's kind follows from what it sees through its
# links, so a target that cannot include QtWidgets never gets the GUI
# header. lumiscroll_precompile_headers() runs once, after every target is
# defined. -DUSE_PCH=OFF builds without them.
option(USE_PCH "Share precompiled headers among the targets" ON)

set(LUMISCROLL_PCH_core
  <algorithm> <array> <chrono> <cstdint> <functional> <memory> <optional>
  <span> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QList>
  <QObject> <QString> <QStringList> <QTimer>)
set(LUMISCROLL_PCH_gui ${LUMISCROLL_PCH_core}
  <QApplication> <QComboBox> <QDialog> <QHBoxLayout> <QLabel> <QLineEdit>
  <QMessageBox> <QPushButton> <QVBoxLayout> <QWidget>)
set(LUMISCROLL_PCH_core_test ${LUMISCROLL_PCH_core} <gtest/gtest.h>)
set(LUMISCROLL_PCH_gui_test ${LUMISCROLL_PCH_gui} <gtest/gtest.h>)

# Sets OUT to TRUE when TARGET, through what it links (its own links, then
# the usage requirements of the suite's libraries it links), sees LIBRARY.
function(lumiscroll_sees target library out)
  set(seen "")
  get_target_property(pending ${target} LINK_LIBRARIES)
  if(NOT pending)
    set(pending "")
  endif()
  while(pending)
    list(POP_FRONT pending item)
    # Generator expressions ($<LINK_ONLY:...> among them) are not followed.
    if(item MATCHES "^\\$<" OR NOT TARGET ${item})
      continue()
    endif()
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    if(item STREQUAL library)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(imported ${item} IMPORTED)
    if(imported AND NOT item MATCHES "^Qt6::")
      continue()
    endif()
    get_target_property(more ${item} INTERFACE_LINK_LIBRARIES)
    if(more)
      list(APPEND pending ${more})
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

function(lumiscroll_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    lumiscroll_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(lumiscroll_precompile_headers)
  if(NOT USE_PCH)
    return()
  endif()
  lumiscroll_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(used "")
  set(users "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
      continue()
    endif()
    lumiscroll_sees(${target} Qt6::Core core)
    if(NOT core)
      continue()  # plain C++ helpers: too few to pay for a header of their own
    endif()
    lumiscroll_sees(${target} Qt6::Widgets gui)
    lumiscroll_sees(${target} GTest::gtest test)
    if(gui)
      set(kind gui)
    else()
      set(kind core)
    endif()
    if(test)
      string(APPEND kind _test)
    endif()
    list(APPEND users ${target} ${kind})
    list(APPEND used ${kind})
  endforeach()
  list(REMOVE_DUPLICATES used)
  foreach(kind IN LISTS used)
    set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header of the ${kind} targets.\n")
    add_library(pch_${kind} STATIC ${source})
    set(libs Qt6::Core build_flags)
    if(kind MATCHES "^gui")
      list(APPEND libs Qt6::Widgets)
    endif()
    if(kind MATCHES "_test$")
      list(APPEND libs GTest::gtest)
    endif()
    target_link_libraries(pch_${kind} PRIVATE ${libs})
    set_target_properties(pch_${kind} PROPERTIES AUTOMOC OFF)
    target_precompile_headers(pch_${kind} PRIVATE ${LUMISCROLL_PCH_${kind}})
  endforeach()
  while(users)
    list(POP_FRONT users target kind)
    target_precompile_headers(${target} REUSE_FROM pch_${kind})
  endwhile()
endfunction()
