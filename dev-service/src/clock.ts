// The service's one source of time. Tests may pin it to an instant; every rule that reads the time asks here.
export class Clock {
  private pinned: number | null = null;

  now(): number {
    return this.pinned ?? Date.now();
  }

  nowIso(): string {
    return new Date(this.now()).toISOString();
  }

  /** Pins the clock to an instant (milliseconds since the epoch), or returns to the real clock with null. */
  pin(instant: number | null): void {
    this.pinned = instant;
  }
}
