// The source of zelm_qt_headers: the target exists to precompile the Qt headers for the tests.
