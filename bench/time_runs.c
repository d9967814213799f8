/* Times whole runs of programs the way a script would start them: in a session of their
 * own (so no controlling terminal, and the fortune-teller's pauses return at once), with
 * standard input a pipe holding the given bytes and standard output a pipe read to the end.
 * The programs take turns run by run, so that a change in machine load hits them alike.
 *
 * Usage: time_runs RUNS INPUT-FILE PROGRAM...
 * Prints for each program the median, the 10th and 90th percentile of the wall time in
 * microseconds, and fails when the programs do not all write the same bytes. */
#define _GNU_SOURCE
#include <errno.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

enum { kMaxOutput = 1 << 20, kMaxInput = 4096 };

static double nowMicros(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e6 + (double)t.tv_nsec / 1e3;
}

static void die(const char *what) {
  perror(what);
  exit(2);
}

/* One run of `program`; stores what it wrote and returns the wall time in microseconds. */
static double runOnce(const char *program, const char *input, size_t inputSize, char *output,
                      size_t *outputSize) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) die("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  char *argv[] = {(char *)program, NULL};

  /* The input fits in the pipe, so it is all there before the program starts. */
  if (write(in[1], input, inputSize) != (ssize_t)inputSize) die("write");
  close(in[1]);
  const double start = nowMicros();
  pid_t pid;
  const int spawned = posix_spawn(&pid, program, &actions, &attributes, argv, environ);
  if (spawned != 0) {
    errno = spawned;
    die(program);
  }
  close(in[0]);
  close(out[1]);
  size_t got = 0;
  for (;;) {
    const ssize_t n = read(out[0], output + got, kMaxOutput - got);
    if (n > 0) got += (size_t)n;
    if (n == 0 || got == kMaxOutput) break;
    if (n < 0 && errno != EINTR) die("read");
  }
  int status;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) die("waitpid");
  const double elapsed = nowMicros() - start;
  close(out[0]);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  *outputSize = got;
  return elapsed;
}

static int byValue(const void *a, const void *b) {
  const double x = *(const double *)a, y = *(const double *)b;
  return (x > y) - (x < y);
}

int main(int argc, char **argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: time_runs RUNS INPUT-FILE PROGRAM...\n");
    return 2;
  }
  const int runs = atoi(argv[1]);
  const int programs = argc - 3;
  if (runs < 1) return 2;

  static char input[kMaxInput];
  FILE *file = fopen(argv[2], "rb");
  if (file == NULL) die(argv[2]);
  const size_t inputSize = fread(input, 1, sizeof input, file);
  fclose(file);

  double *times = malloc(sizeof(double) * (size_t)runs * (size_t)programs);
  char *first = malloc(kMaxOutput), *output = malloc(kMaxOutput);
  if (times == NULL || first == NULL || output == NULL) die("malloc");
  size_t firstSize = 0;

  for (int p = 0; p < programs; ++p) { /* one untimed run each, to warm the caches */
    size_t size;
    runOnce(argv[3 + p], input, inputSize, p == 0 ? first : output, p == 0 ? &firstSize : &size);
    if (p > 0 && (size != firstSize || memcmp(first, output, size) != 0)) {
      fprintf(stderr, "%s does not write what %s writes\n", argv[3 + p], argv[3]);
      return 1;
    }
  }
  for (int r = 0; r < runs; ++r) {
    for (int p = 0; p < programs; ++p) {
      size_t size;
      times[p * runs + r] = runOnce(argv[3 + p], input, inputSize, output, &size);
    }
  }
  for (int p = 0; p < programs; ++p) {
    double *t = times + p * runs;
    qsort(t, (size_t)runs, sizeof *t, byValue);
    printf("%s %.1f %.1f %.1f\n", argv[3 + p], t[runs / 2], t[runs / 10], t[runs * 9 / 10]);
  }
  return 0;
}
