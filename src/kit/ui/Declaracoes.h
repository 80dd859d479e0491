// The Qt widgets and the kit's data controls a window class holds by
// pointer, declared without their headers: a window's header names them
// here and its unit includes the headers of those it builds.
#pragma once

class QAbstractButton;
class QAction;
class QApplication;
class QButtonGroup;
class QCalendarWidget;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QMessageBox;
class QPagedPaintDevice;
class QPainter;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace kit::ui {
class DBEdit;
class DBGrid;
class DBMemo;
class DBNavigator;
class DataSource;
class GaugeBar;
class MaskDateEdit;
class NumericEdit;
}  // namespace kit::ui
