# Writes beside every file of the site in SITE its brotli form (NAME.br) and its best gzip
# form (NAME.gz, made by zopfli), for static hosts that serve a file's compressed form to a
# browser that accepts it. Usage: cmake -DSITE=... -DBROTLI=... -DZOPFLI=... -P this

file(GLOB files LIST_DIRECTORIES false ${SITE}/*)
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
foreach(path IN LISTS files)
  execute_process(COMMAND ${BROTLI} --best --force --output=${path}.br ${path}
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${ZOPFLI} --gzip ${path} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
