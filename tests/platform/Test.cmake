list(APPEND libraries PkgConfig::LOCALSERVER)

# A certificate for the loopback address that nobody has signed.
find_program(OPENSSL openssl REQUIRED)
set(certificate ${CMAKE_CURRENT_BINARY_DIR}/loopback)
add_custom_command(
  OUTPUT ${certificate}.crt ${certificate}.key
  COMMAND ${OPENSSL} req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -noenc -days 3650 -subj /CN=loopback
          -addext subjectAltName=IP:127.0.0.1 -out ${certificate}.crt -keyout ${certificate}.key 2> /dev/null)
target_sources(${program} PRIVATE ${certificate}.crt)
target_compile_definitions(${program} PRIVATE LOOPBACK_CERTIFICATE="${certificate}")
