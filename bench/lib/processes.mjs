// Memory of a whole process tree, read from /proc: proportional set size (shared pages split between the
// processes that map them) and resident set size, summed over a process and all its descendants.
import { readFileSync, readdirSync } from 'node:fs';

function parentOf(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    // The command name is in parentheses and may hold spaces: the fields after it are fixed.
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return null; // the process ended meanwhile
  }
}

function commandName(pid) {
  try {
    return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return '?';
  }
}

/** The pid and every live descendant of it. */
export function processTree(rootPid) {
  const children = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const parent = parentOf(entry);
    if (parent === null) continue;
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
  }
  const tree = [];
  const pending = [rootPid];
  while (pending.length > 0) {
    const pid = pending.pop();
    tree.push(pid);
    pending.push(...(children.get(pid) ?? []));
  }
  return tree;
}

/** The first descendant of `rootPid` (itself included) whose command name starts with `name`. */
export function findInTree(rootPid, name) {
  return processTree(rootPid).find((pid) => commandName(pid).startsWith(name.slice(0, 15))) ?? null;
}

function rollupKiB(pid, field) {
  try {
    const line = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').split('\n').find((l) => l.startsWith(`${field}:`));
    return line ? Number(line.split(/\s+/)[1]) : 0;
  } catch {
    return 0;
  }
}

/** {pssKiB, rssKiB, processes} summed over the tree under `rootPid`, and byProcess: PSS by command name. */
export function treeMemory(rootPid) {
  const tree = processTree(rootPid);
  const byProcess = {};
  for (const pid of tree) byProcess[commandName(pid)] = (byProcess[commandName(pid)] ?? 0) + rollupKiB(pid, 'Pss');
  return {
    pssKiB: tree.reduce((sum, pid) => sum + rollupKiB(pid, 'Pss'), 0),
    rssKiB: tree.reduce((sum, pid) => sum + rollupKiB(pid, 'Rss'), 0),
    processes: tree.map(commandName),
    byProcess,
  };
}

/** Ends the tree under `rootPid`, children first, and waits until it is gone. */
export async function endTree(rootPid) {
  const tree = processTree(rootPid).reverse();
  for (const pid of tree) {
    try {
      process.kill(pid, 'SIGTERM');
    } catch {
      // already gone
    }
  }
  for (let i = 0; i < 100 && tree.some((pid) => parentOf(pid) !== null); i += 1) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
