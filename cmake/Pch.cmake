# Precompiled headers. The Qt and standard headers nearly every unit reads
# are compiled once per build into zuv_pch (and, with GoogleTest's, into
# zuv_pch_test for the test programs); every other target reuses that one
# result. A reused header is valid only for targets whose compile
# definitions include all of its own, so the owners link the fewest Qt
# modules (Core, Gui, Widgets): a target that adds more (PrintSupport,
# Charts) still qualifies, one with fewer (Core only) simply gets none.
set(ZUV_PCH_QT
  <QtCore/QByteArray> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QDir> <QtCore/QEvent> <QtCore/QFile>
  <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QObject> <QtCore/QPointer> <QtCore/QString> <QtCore/QStringList>
  <QtCore/QTimer> <QtCore/QVariant> <QtCore/QVariantMap>
  <QtGui/QKeyEvent> <QtGui/QImage> <QtGui/QPixmap>
  <QtGui/QAction> <QtWidgets/QApplication> <QtWidgets/QBoxLayout> <QtWidgets/QCheckBox> <QtWidgets/QComboBox>
  <QtWidgets/QDialog> <QtWidgets/QFrame> <QtWidgets/QGridLayout> <QtWidgets/QGroupBox> <QtWidgets/QLabel>
  <QtWidgets/QLineEdit> <QtWidgets/QMenu> <QtWidgets/QPlainTextEdit> <QtWidgets/QPushButton>
  <QtWidgets/QRadioButton> <QtWidgets/QTabWidget> <QtWidgets/QToolButton> <QtWidgets/QWidget>
  <algorithm> <array> <cmath> <functional> <map> <memory> <stdexcept> <string> <utility> <vector>
)

set(ZUV_PCH_DIR ${CMAKE_BINARY_DIR}/pch)
file(WRITE ${ZUV_PCH_DIR}/pch.cpp "// The owner of the shared precompiled headers; it holds no code.\n")

add_library(zuv_pch STATIC ${ZUV_PCH_DIR}/pch.cpp)
target_link_libraries(zuv_pch PRIVATE Qt6::Widgets)
target_precompile_headers(zuv_pch PRIVATE ${ZUV_PCH_QT})
set_target_properties(zuv_pch PROPERTIES AUTOMOC OFF)

# The test programs are built lighter than the program: no debug
# information and no optimisation of their own units (a test spends its
# time in the program's libraries and the database, which are built as the
# program is). Their shared header must be built the same way.
set(ZUV_TESTES_OPCOES -g0 -O0)

add_library(zuv_pch_test STATIC ${ZUV_PCH_DIR}/pch.cpp)
target_compile_options(zuv_pch_test PRIVATE ${ZUV_TESTES_OPCOES})
target_link_libraries(zuv_pch_test PRIVATE Qt6::Widgets GTest::gtest)
target_precompile_headers(zuv_pch_test PRIVATE ${ZUV_PCH_QT} <gtest/gtest.h>)
set_target_properties(zuv_pch_test PROPERTIES AUTOMOC OFF)

# zuv_use_pch(target [TEST]): the target reuses the shared headers.
function(zuv_use_pch target)
  if(ARGN STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM zuv_pch_test)
  else()
    target_precompile_headers(${target} REUSE_FROM zuv_pch)
  endif()
endfunction()
