# `cmake --install build --prefix DIR` makes a copy that runs. The game looks for share/skarvel beside its bin folder.

install(TARGETS skarvel DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources/ DESTINATION share/skarvel/resources)
install(DIRECTORY ${PROJECT_BINARY_DIR}/host/ DESTINATION share/skarvel/host)

# The entry names the prefix, which is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/skarvel.desktop.in\" \"${PROJECT_BINARY_DIR}/skarvel.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/skarvel.desktop DESTINATION share/applications)
