/*
 * Preloaded into Wine by the serial port's check, and only there.
 *
 * Before Wine waits for line events on a serial port it reads the modem
 * lines and the line's interrupt counters. A pseudo-terminal has neither and
 * refuses both, so Wine refuses the wait, and the port's event-driven reader
 * is never exercised against velm-sim. This answers those two questions on
 * pseudo-terminals as a quiet line with DSR, CTS and carrier up would. Every
 * other call, every failure but that refusal, and every call on anything
 * else go through unchanged.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <linux/serial.h>
#include <stdarg.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

typedef int (*ioctl_fn)(int, unsigned long, ...);

/* The slaves of the kernel's pseudo-terminals: majors 136 to 143. */
static int is_pty(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return 0;
  return major(st.st_rdev) >= 136 && major(st.st_rdev) <= 143;
}

int ioctl(int fd, unsigned long request, ...) {
  static ioctl_fn real;
  va_list ap;
  va_start(ap, request);
  void* arg = va_arg(ap, void*);
  va_end(ap);
  if (!real) real = (ioctl_fn)dlsym(RTLD_NEXT, "ioctl");
  const int saved = errno;
  const int r = real(fd, request, arg);
  /* Only the refusal of a live line (ENOTTY) is answered; a line whose far
     end has hung up says EIO, and that has to reach Wine as it is. */
  if (r == 0 || arg == NULL || (errno != ENOTTY && errno != EINVAL) || !is_pty(fd)) return r;
  if (request == TIOCMGET) {
    *(int*)arg = TIOCM_DSR | TIOCM_CTS | TIOCM_CAR;
    errno = saved;
    return 0;
  }
  if (request == TIOCGICOUNT) {
    memset(arg, 0, sizeof(struct serial_icounter_struct));
    errno = saved;
    return 0;
  }
  return r;
}
