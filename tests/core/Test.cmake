# The download test runs a small web server of its own.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
list(APPEND libraries PkgConfig::HTTPLIB)
