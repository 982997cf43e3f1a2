set(libraries localserver PkgConfig::JSONCPP PkgConfig::CURL)
