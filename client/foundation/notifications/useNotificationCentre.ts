import { useApolloClient, useQuery, useSubscription } from '@apollo/client/react';
import { useNavigate } from '@tanstack/react-router';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import {
  MarkAllNotificationsSeenDocument,
  MarkNotificationsSeenDocument,
  NotificationCountsDocument,
  NotificationEventsDocument,
  NotificationsDocument,
  type NotificationFieldsFragment,
} from '../../src/gql/graphql';
import { useSave } from '../api/useSave';
import { useServices } from '../app/servicesContext';
import { useShell } from '../shell/context/useShell';
import { useModuleRegistry } from '../shell/modules/registry';
import type { NotificationCategory } from '../../src/gql/contract';
import { applyNotificationEvent, clearCounts, listVariables, markSeenInCache, setUnseenCount } from './notificationCache';
import { notificationTarget } from './notificationTarget';
import { useNotificationText } from './useNotificationText';

/** Counts are read again this long after a live event while the panel is open. */
export const COUNTS_RELOAD_DELAY_MS = 500;

/** The bell's state: the list of the current view, its counts while open, live events and the actions. */
export function useNotificationCentre() {
  const client = useApolloClient();
  const { realtime } = useServices();
  const { me, granted, selectBranch } = useShell();
  const { notificationTargets } = useModuleRegistry();
  const navigate = useNavigate();
  const textOf = useNotificationText();

  const [open, setOpen] = useState(false);
  const [category, setCategory] = useState<NotificationCategory | null>(null);
  const [unseenOnly, setUnseenOnly] = useState(false);
  const [announcement, setAnnouncement] = useState('');

  const variables = useMemo(() => listVariables(category, unseenOnly), [category, unseenOnly]);
  const list = useQuery(NotificationsDocument, { variables });
  const counts = useQuery(NotificationCountsDocument, { skip: !open });
  const unseenCount = list.data?.unseenNotificationCount ?? 0;

  const openRef = useRef(open);
  useEffect(() => {
    openRef.current = open;
  }, [open]);
  const refetchCounts = counts.refetch;
  const reloadTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const scheduleCountsReload = useCallback(() => {
    clearTimeout(reloadTimer.current);
    reloadTimer.current = setTimeout(() => {
      if (openRef.current) void refetchCounts().catch(() => undefined);
    }, COUNTS_RELOAD_DELAY_MS);
  }, [refetchCounts]);
  useEffect(() => () => clearTimeout(reloadTimer.current), []);

  useSubscription(NotificationEventsDocument, {
    onData: ({ data }) => {
      const event = data.data?.notificationEvents;
      if (!event) return;
      if (applyNotificationEvent(client.cache, event)) setAnnouncement(textOf(event.notification));
      scheduleCountsReload();
    },
  });

  const refetchList = list.refetch;
  useEffect(
    () =>
      realtime.onReconnected(() => {
        void refetchList().catch(() => undefined);
        client.cache.evict({ id: 'ROOT_QUERY', fieldName: 'notificationCounts' });
        if (openRef.current) void refetchCounts().catch(() => undefined);
      }),
    [realtime, client, refetchList, refetchCounts],
  );

  // Marking seen shows at once in the cache; the answer brings the true unseen count, a refusal the list as it stands.
  const markSeen = useSave(MarkNotificationsSeenDocument, { concurrent: true });
  const markAllSeenWrite = useSave(MarkAllNotificationsSeenDocument, { concurrent: true });
  const runMarkSeen = markSeen.run;
  const runMarkAllSeen = markAllSeenWrite.run;

  const openNotification = useCallback(
    (notification: NotificationFieldsFragment) => {
      if (notification.seenAt === null) {
        markSeenInCache(client.cache, [notification.id], new Date().toISOString());
        setUnseenCount(client.cache, unseenCount - 1);
        void runMarkSeen({ ids: [notification.id] }).then((outcome) => {
          if (outcome.status === 'saved') setUnseenCount(client.cache, outcome.data.markNotificationsSeen);
          else void refetchList().catch(() => undefined);
        });
      }
      setOpen(false);
      const target = notificationTarget(notification, { granted, timeZone: me.company.timeZone }, notificationTargets);
      if (target === null) return;
      if (target.branchId !== null && me.branches.some((branch) => branch.id === target.branchId)) {
        selectBranch(target.branchId);
      }
      navigate({ href: target.href }).catch((error: unknown) => {
        console.error('Opening the notification’s record failed', error);
      });
    },
    [client, unseenCount, runMarkSeen, refetchList, granted, me, notificationTargets, selectBranch, navigate],
  );

  const items = list.data?.notifications.items;
  const unseenInView = useMemo(() => items?.filter((item) => item.seenAt === null) ?? [], [items]);
  const markAllSeen = useCallback(() => {
    markSeenInCache(client.cache, unseenInView.map((item) => item.id), new Date().toISOString());
    setUnseenCount(client.cache, unseenCount - unseenInView.length);
    clearCounts(client.cache, category);
    void runMarkAllSeen({ category }).then((outcome) => {
      if (outcome.status === 'saved') setUnseenCount(client.cache, outcome.data.markAllNotificationsSeen);
      else void refetchList().catch(() => undefined);
    });
  }, [client, unseenInView, unseenCount, category, runMarkAllSeen, refetchList]);

  return {
    open,
    setOpen,
    category,
    setCategory,
    unseenOnly,
    setUnseenOnly,
    unseenCount,
    countKnown: list.data !== undefined,
    list,
    counts: counts.data?.notificationCounts,
    hasUnseenInView: unseenInView.length > 0,
    announcement,
    openNotification,
    markAllSeen,
  };
}

export type NotificationCentre = ReturnType<typeof useNotificationCentre>;
