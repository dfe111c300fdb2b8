# Run by `cmake --install`: writes the menu entry for the prefix and installs it.
set(try_exec "${CMAKE_INSTALL_PREFIX}/${bin_folder}/redoubt")
# Quotes keep a space in the path; these characters would need more than quotes.
if(try_exec MATCHES "[\"`$\\\\]")
  message(FATAL_ERROR "A menu entry can't start ${try_exec}: choose a prefix without \" ` $ or \\")
endif()
string(REPLACE "%" "%%" exec "\"${try_exec}\"")
configure_file(${entry_template} ${entry} @ONLY)
file(INSTALL DESTINATION ${CMAKE_INSTALL_PREFIX}/${applications_folder} TYPE FILE FILES ${entry})
