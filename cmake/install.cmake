include(CMakePackageConfigHelpers)

set(libraries qvsheet)
if(TARGET qvplatform)
    list(APPEND libraries qvplatform)
endif()
set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/qvsheet)

install(TARGETS ${libraries} EXPORT qvsheet INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/qvsheet TYPE INCLUDE)
install(EXPORT qvsheet FILE qvsheet-config.cmake NAMESPACE qvsheet:: DESTINATION ${package_directory})
write_basic_package_version_file(qvsheet-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qvsheet-config-version.cmake DESTINATION ${package_directory})
