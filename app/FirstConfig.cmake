# Writes a first config.ini that chooses Danish, unless one is there.
if(NOT EXISTS "${CONFIG}")
    file(WRITE "${CONFIG}" "[about]\nLang=da\n")
endif()
