list(APPEND libraries PkgConfig::LOCALSERVER)
