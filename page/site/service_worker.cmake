# Writes the service worker for the site in SITE: the code in WORKER after the list of the
# site's files and a cache name made from their content, so that every build whose files
# differ gets a cache of its own. Usage: cmake -DSITE=... -DWORKER=... -DOUTPUT=... -P this

file(GLOB files RELATIVE ${SITE} ${SITE}/*)
# A file's compressed forms are the file itself, to a browser.
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
# The worker is not a file of its own list.
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(content "")
set(names "")
foreach(name IN LISTS files)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND content "${name} ${hash}\n")
  list(APPEND names "'${name}'")
endforeach()
string(SHA256 version "${content}")
string(SUBSTRING ${version} 0 16 version)
list(JOIN names ", " names)
file(READ ${WORKER} code)
file(WRITE ${OUTPUT} "const CACHE = 'fortune-teller-${version}';\nconst FILES = [${names}];\n\n${code}")
